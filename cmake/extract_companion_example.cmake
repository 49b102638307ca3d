# Writes the example host of docs/companion.txt to a C file, so that the build compiles the very
# text that host authors read. The example is the block indented by four spaces that begins with
# the line "    /* host.c:"; it ends before the first line that is neither empty nor indented.
# Usage: cmake -DDOC=docs/companion.txt -DOUT=host.c -P extract_companion_example.cmake
# (The text is cut with string operations: a list of lines would split every C statement at its
# semicolon.)
file(READ "${DOC}" text)
string(FIND "${text}" "\n    /* host.c:" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${DOC} holds no example beginning with \"    /* host.c:\"")
endif()
math(EXPR start "${start} + 1")
string(SUBSTRING "${text}" ${start} -1 example)
# Up to the first line that begins with neither a blank nor a line end.
string(REGEX REPLACE "\n[^ \n].*$" "\n" example "${example}")
string(REGEX REPLACE "\n+$" "\n" example "${example}")
# Without the indentation.
string(REGEX REPLACE "\n    " "\n" example "\n${example}")
string(SUBSTRING "${example}" 1 -1 example)
file(WRITE "${OUT}" "${example}")
