#pragma once
// Test commands that place the formwork annotations as the formwork commands will (height marks
// and points, coordinate points and lists, leader texts, block marks) and tell what each shows.
#include "rx/Adesk.h"

void addAnnotationTestCommands(const ACHAR* group);
