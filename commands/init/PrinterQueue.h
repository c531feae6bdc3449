#pragma once
// The jobs a printer still has to write: a PDF printer writes each job's file before the job
// leaves its queue.
#include "mfc/CString.h"

// 0 also when the printer cannot be asked.
unsigned long queuedPrintJobs(const CString& printer);
