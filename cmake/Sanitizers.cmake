# The sanitizer build's program carries its leak suppressions (lsan.supp)
# within it, so that it runs clean with or without an environment set up.
if(FIVECARD_SANITIZE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/lsan.supp)
  file(READ ${PROJECT_SOURCE_DIR}/cmake/lsan.supp FIVECARD_LSAN_SUPPRESSIONS)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/LsanSuppressions.cpp.in ${PROJECT_BINARY_DIR}/LsanSuppressions.cpp @ONLY)
  target_sources(fivecard PRIVATE ${PROJECT_BINARY_DIR}/LsanSuppressions.cpp)
endif()
