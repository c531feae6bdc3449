#pragma once
// The drawing check colours placed bars and distributions that nobody labelled red. Each keeps
// its whole former colour (a true colour or a colour book's, ByLayer, ByBlock) in its extended
// data under the module's application name, recorded the first time it is coloured, so that a
// later check gives it back once the entity is labelled.
class AcDbEntity;

// The entity open for read: unlabelled, it turns red (its former colour recorded once);
// labelled, it gets its recorded colour back. An entity that cannot be opened for write stays
// as it is. Answers whether it is unlabelled.
bool markUnlabelled(AcDbEntity& entity, bool labelled);
