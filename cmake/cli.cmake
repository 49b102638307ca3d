# numvue-cli: the dialog's own readers and formatters on the command line. Built natively for
# Linux and, in the Windows trees, as a console program that the download carries beside
# numvue.exe; the Windows tree adds the product's size, static linking and reproducibility.
file(GLOB NUMVUE_CLI_SOURCES CONFIGURE_DEPENDS tools/numvue_cli/*.cpp)
add_executable(numvue-cli ${NUMVUE_CLI_SOURCES})
target_link_libraries(numvue-cli PRIVATE numvue_pure)
numvue_warnings(numvue-cli)
