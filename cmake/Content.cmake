# The content build keeps its own record of what changed, so it runs on every build.
set(ZAVRELIK_PYTHON /usr/bin/python3 CACHE FILEPATH "Python for the content build")
set(ZAVRELIK_SHARE_DIR ${CMAKE_BINARY_DIR}/share/zavrelik)

file(GLOB content_build CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/content/build.py)
if(content_build)
  add_custom_target(content ALL
    COMMAND ${ZAVRELIK_PYTHON} ${content_build} --source content --output ${ZAVRELIK_SHARE_DIR}
            --work ${CMAKE_BINARY_DIR}/content-work --settings ${CMAKE_BINARY_DIR}/settings.json
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Building content")
else()
  add_custom_target(content)
endif()
install(DIRECTORY ${ZAVRELIK_SHARE_DIR} DESTINATION share)
