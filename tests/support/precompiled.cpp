// Builds the headers the tests share once; see tests/CMakeLists.txt.
