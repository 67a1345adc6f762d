#pragma once
// The user's own copy formats in the settings file's [Copy Formats] section (the
// layout CopyTemplates.h gives). Entries the program cannot use are read, kept and
// written back as they were, never offered.

#include "core/CopyTemplates.h"

class TIniFile;

TCopyTemplates LoadUserCopyFormats(const TIniFile& Ini);
// Writes Formats over what the section held; a file that never held any and is given
// none gets no section.
void StoreUserCopyFormats(TIniFile& Ini, const TCopyTemplates& Formats);
