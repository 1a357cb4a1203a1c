# The browser build over Debian's emscripten: no ports, no downloads. The header-only libraries
# come from Debian's packages through a folder of their own (never all of /usr/include, whose C
# headers are the host's), and the compat header fills what libc++ 13 lacks.
set(TR_WEB_DIR ${CMAKE_SOURCE_DIR}/platform/web)
set(TR_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf CACHE FILEPATH
    "The font the browser build embeds")

set(web_include ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${web_include})
foreach(dir nlohmann fmt stb)
  if(NOT EXISTS ${web_include}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${web_include}/${dir} SYMBOLIC)
  endif()
endforeach()

add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine
                    "SHELL:-include ${TR_WEB_DIR}/compat/LibcxxCompat.h")
include_directories(SYSTEM ${TR_WEB_DIR}/compat/include ${web_include} ${web_include}/stb)
add_link_options(-fexceptions)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
add_library(fmt::fmt INTERFACE IMPORTED)
set_target_properties(fmt::fmt PROPERTIES INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY)
add_library(Threads::Threads INTERFACE IMPORTED)  # the web backends use no threads
add_library(PkgConfig::STB INTERFACE IMPORTED)

set(TR_CONFIG_DIR /config)
set(TR_BUILD_DESKTOP OFF)
set(TR_BUILD_BENCH OFF)

# The renderer and UI of the desktop build, shared as they are; only their SDL parts stay behind.
function(tr_web_backends)
  file(GLOB web_sources CONFIGURE_DEPENDS ${TR_WEB_DIR}/*.cpp)
  file(GLOB desktop_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/desktop/*.cpp)
  list(FILTER desktop_sources EXCLUDE REGEX
       "/(AudioBackend|DesktopRunner|DesktopNotifications|SdlWindow|TtfRasterizer)\\.cpp$")
  add_library(tr_web STATIC ${web_sources} ${desktop_sources}
              ${CMAKE_SOURCE_DIR}/platform/curl/UrlPolicy.cpp
              ${CMAKE_SOURCE_DIR}/platform/curl/FileUrl.cpp
              ${CMAKE_SOURCE_DIR}/platform/curl/PictureDecoder.cpp
              ${CMAKE_SOURCE_DIR}/platform/curl/PngCheck.cpp)
  target_include_directories(tr_web PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(tr_web PUBLIC tr_engine tr_simads)
  target_compile_definitions(tr_web PRIVATE TR_WEB_FONT_FILE="/fonts/game.ttf")
endfunction()

# The desktop's notification service; its schedule is kept by PageScheduleFile (in tr_web).
function(tr_web_notifications)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/notifications/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/ScheduleFile\\.cpp$")
  add_library(tr_notifications STATIC ${sources})
  target_include_directories(tr_notifications PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(tr_notifications PUBLIC tr_engine tr_web)
endfunction()

function(tr_web_page)
  # One module for the browser and for node: the page runs the game, node runs the driver.
  target_link_options(tressrun PRIVATE
    -sENVIRONMENT=web,worker,node -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sFETCH=1
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -lopenal -lnodefs.js
    -sEXPORTED_RUNTIME_METHODS=callMain,UTF8ToString
    "SHELL:--pre-js ${TR_WEB_DIR}/page/pre.js"
    "SHELL:--pre-js ${TR_WEB_DIR}/page/durable-storage.js"
    "SHELL:--embed-file ${CMAKE_SOURCE_DIR}/config@/config"
    "SHELL:--embed-file ${TR_WEB_FONT}@/fonts/game.ttf")
  set_property(TARGET tressrun APPEND PROPERTY LINK_DEPENDS ${TR_WEB_DIR}/page/pre.js
               ${TR_WEB_DIR}/page/durable-storage.js)
  include(${TR_WEB_DIR}/WebPage.cmake)
endfunction()

# wasm-ld keeps every object of an archive the same way GNU ld does.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE
    "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
