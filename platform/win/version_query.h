// GetVersionExA: the operating-system version query.
#pragma once

#include "platform/win/windows_types.h"

namespace win {

// Fills the 148-byte ANSI record. This platform reports itself as a member
// of the NT family (dwPlatformId 2). Fails, leaving the record as it was,
// when the record is missing or its size field is not 148.
BOOL GetVersionExA(OSVERSIONINFOA* info);

// Makes later queries report `platformId` in place of the platform's own
// family, so tests can pose as another family of systems; 0xFFFFFFFF
// restores the platform's own answer.
void reportPlatformId(DWORD platformId);

}  // namespace win
