// The user's runtime folder (XDG_RUNTIME_DIR) where the session gives none:
// in a container, over ssh, under su. Qt asks for it at every start (its
// platform start looks there for the file that marks a Flatpak sandbox),
// and when the variable is unset it warns on stderr, unprefixed, then makes
// and uses a folder of its own. The program makes that same folder first
// and names it, so Qt has nothing to warn about.
#pragma once

namespace platform {

// When XDG_RUNTIME_DIR is unset or empty: makes the folder Qt would fall
// back to, runtime-USER in the temporary folder (TMPDIR, else /tmp),
// private to the user (mode 0700), or takes it when it is there, and sets
// XDG_RUNTIME_DIR to it. A folder that is no directory, or the user's
// but cannot be made private, is left alone and the variable unset: Qt
// then says why in its own words. Call before the application object is
// made, after anything that reads the variable to tell whether the
// session has a runtime folder (the Wayland display's check).
void provideRuntimeFolder();

}  // namespace platform
