# Installs the menu entry (run by `cmake --install`, from install.cmake).
#
# A desktop lists an entry only when it finds the entry's program, and it
# looks a bare name up on the path its session was started with. The
# system's /usr/bin and /usr/local/bin are on every session's path; any
# other folder may not be until the next login (Debian's ~/.profile puts
# ~/.local/bin on the path only when the folder exists at login, and the
# first install makes it). So the entry names the program by its full path
# everywhere else, and the menu lists it at once.

set(program_folder "${CMAKE_INSTALL_PREFIX}/${CREDITS_INSTALL_BINDIR}")
cmake_path(ABSOLUTE_PATH program_folder NORMALIZE)
string(REGEX REPLACE "/$" "" program_folder "${program_folder}")
if(program_folder STREQUAL "/usr/bin" OR program_folder STREQUAL "/usr/local/bin")
  set(exec "credits")
else()
  # The desktop entry's quoting: inside double quotes a backslash, a double
  # quote, a backquote and a dollar sign take a backslash; then, as in every
  # value of the file, each backslash is written twice, and a percent sign
  # (a field code) twice.
  set(exec "${program_folder}/credits")
  if(NOT exec MATCHES "^[A-Za-z0-9/._+-]+$")
    string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" exec "${exec}")
    set(exec "\"${exec}\"")
    string(REPLACE "\\" "\\\\" exec "${exec}")
    string(REPLACE "%" "%%" exec "${exec}")
  endif()
endif()

file(READ "${CREDITS_DESKTOP_ENTRY}" entry)
string(REPLACE "\nExec=credits\n" "\nExec=${exec}\n" made "${entry}")
if(made STREQUAL entry AND NOT exec STREQUAL "credits")
  message(FATAL_ERROR "${CREDITS_DESKTOP_ENTRY} has no line Exec=credits to name the program by its path in")
endif()

# Written beside, then renamed, so that an interrupted install leaves no
# half-written entry to be installed by the next.
get_filename_component(made_folder "${CREDITS_DESKTOP_ENTRY_MADE}" DIRECTORY)
file(MAKE_DIRECTORY "${made_folder}")
file(WRITE "${CREDITS_DESKTOP_ENTRY_MADE}.part" "${made}")
file(RENAME "${CREDITS_DESKTOP_ENTRY_MADE}.part" "${CREDITS_DESKTOP_ENTRY_MADE}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${CREDITS_INSTALL_DATADIR}/applications" TYPE FILE
     FILES "${CREDITS_DESKTOP_ENTRY_MADE}")
