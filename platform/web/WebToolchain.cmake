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

# Exceptions are WebAssembly's own (its try and throw instructions): the JavaScript-emulated kind
# sends every call that may throw through a JavaScript wrapper, which made a level's frames about
# half again as slow. Browsers have them since Chrome 95, Firefox 100 and Safari 15.2; node too.
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine
                    "SHELL:-include ${TR_WEB_DIR}/compat/LibcxxCompat.h")
include_directories(SYSTEM ${TR_WEB_DIR}/compat/include ${web_include} ${web_include}/stb)
add_link_options(-fwasm-exceptions)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
add_library(fmt::fmt INTERFACE IMPORTED)
set_target_properties(fmt::fmt PROPERTIES INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY)
add_library(Threads::Threads INTERFACE IMPORTED)  # the web backends use no threads
add_library(tr_stb_headers INTERFACE)  # web-include/stb, above

set(TR_CONFIG_DIR /config)
set(TR_BUILD_DESKTOP OFF)
set(TR_BUILD_BENCH OFF)

# The browser's page, input, text, sound, store, requests and the notification schedule's storage,
# over the shared renderer (platform/gles), the ads' overlay (platform/adscreen) and the address
# and picture code (platform/net).
function(tr_web_backends)
  tr_library(tr_web FLAT DIRS platform/web LIBS tr_gles tr_adscreen tr_net tr_sound tr_replay)
  # The page's schedule storage fills in the notification service's schedule file.
  target_include_directories(tr_web PRIVATE ${TR_INCLUDE_ROOT}/tr_notifications)
  target_compile_definitions(tr_web PRIVATE TR_WEB_FONT_FILE="/fonts/game.ttf")
endfunction()

function(tr_web_page)
  # One module for the browser and for node: the page runs the game, node runs the driver.
  # The fetch library keeps no copies in IndexedDB: with them it opened its database before the
  # game could start, and looked in it before each request went out.
  target_link_options(tressrun PRIVATE
    -sENVIRONMENT=web,worker,node -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sFETCH=1
    -sFETCH_SUPPORT_INDEXEDDB=0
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
