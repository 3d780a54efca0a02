/*
 * Answers the Windows version query with fixed numbers, 10.0 build 0, and a platform id that
 * reportPlatformId can replace for later queries.
 */
#include "platform/win/version_query.h"

#include "platform/win/failure_report.h"

namespace win {

namespace {
// Stands for no id chosen; reporting this value brings VER_PLATFORM_WIN32_NT back.
constexpr DWORD kOwnFamily = 0xFFFFFFFF;
DWORD& reportedPlatformId() {
  static DWORD id = kOwnFamily;
  return id;
}
}  // namespace

void reportPlatformId(DWORD platformId) { reportedPlatformId() = platformId; }

BOOL GetVersionExA(OSVERSIONINFOA* info) {
  // The caller must fill in the size beforehand; on a mismatch the record stays untouched.
  if (info == nullptr || info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOA)) {
    reportFailure("GetVersionExA", info == nullptr ? "no OSVERSIONINFOA is given"
                                                   : "dwOSVersionInfoSize is not the size of OSVERSIONINFOA");
    return FALSE;
  }
  info->dwMajorVersion = 10;
  info->dwMinorVersion = 0;
  info->dwBuildNumber = 0;
  info->dwPlatformId = reportedPlatformId() == kOwnFamily ? VER_PLATFORM_WIN32_NT : reportedPlatformId();
  info->szCSDVersion[0] = '\0';
  return TRUE;
}

}  // namespace win
