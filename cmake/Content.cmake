# The content build keeps its own record of what changed, so it runs on every build.
set(ZAVRELIK_PYTHON /usr/bin/python3 CACHE FILEPATH "Python for the content build")
set(ZAVRELIK_SHARE_DIR ${CMAKE_BINARY_DIR}/share/zavrelik)

set(content_build ${ZAVRELIK_PYTHON} tools/content/build.py --source content --output ${ZAVRELIK_SHARE_DIR}
    --work ${CMAKE_BINARY_DIR}/content-work --settings ${CMAKE_BINARY_DIR}/settings.json)

add_custom_target(content ALL
  COMMAND ${content_build}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Building content")
install(DIRECTORY ${ZAVRELIK_SHARE_DIR} DESTINATION share)

add_test(NAME content.check COMMAND ${content_build} --check Classes WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
add_test(NAME content.tools COMMAND ${ZAVRELIK_PYTHON} -B -m unittest discover --start-directory tests/content
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(content.tools PROPERTIES
  ENVIRONMENT "ZAVRELIK_TEST_CACHE=${CMAKE_BINARY_DIR}/content-work/cache")
