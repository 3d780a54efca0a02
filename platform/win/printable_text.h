// Text from outside the program (a file name, a name from a names file, a
// command-line argument, an environment variable) as it may stand in a
// line on a terminal. Such text can hold control characters: an escape
// sequence would rewrite the user's terminal, a carriage return the start
// of the line, and a line feed would split one report over two. Every
// report line on stderr goes through printableText.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// `text` (UTF-8 as far as it is valid) with each control character written
// out: a line feed, a carriage return and a tab as \n, \r and \t, any other
// C0 control and DEL as \xNN (\x1b, \x07), a C1 control (U+0080 to U+009F)
// as \uNNNN, and each byte that is no part of a valid UTF-8 sequence as
// \xNN. Everything else, a backslash included, stands as it is.
std::string printableText(std::string_view text);

}  // namespace platform
