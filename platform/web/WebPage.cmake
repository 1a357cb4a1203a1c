# The page around the module, in build/web/site after each link: the page, its manifest and
# icons, the module, and a service worker whose version is the hash of what it caches.
set(TR_SITE_DIR ${CMAKE_BINARY_DIR}/site)
add_custom_command(TARGET tressrun POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${TR_WEB_DIR}/page -DBIN_DIR=$<TARGET_FILE_DIR:tressrun>
          -DSITE_DIR=${TR_SITE_DIR} -DCONFIG_DIR=${CMAKE_SOURCE_DIR}/config
          -P ${TR_WEB_DIR}/MakePage.cmake
  COMMENT "Writing the page to ${TR_SITE_DIR}")
file(GLOB page_icons CONFIGURE_DEPENDS ${TR_WEB_DIR}/page/icon-*.png)
set_property(TARGET tressrun APPEND PROPERTY LINK_DEPENDS
             ${TR_WEB_DIR}/page/index.html ${TR_WEB_DIR}/page/sw.js.in
             ${TR_WEB_DIR}/page/manifest.webmanifest ${page_icons})

# The tests run on this build: the driver's scenarios and a level dump at a few seeds, each
# against the native build's result; and the page played in headless Chromium.
find_program(TR_NODE node REQUIRED)
set(TR_NATIVE_TRESSRUN ${CMAKE_SOURCE_DIR}/build/release/tressrun CACHE FILEPATH
    "The native tressrun the wasm build's results are compared with")
set(web_tests ${CMAKE_SOURCE_DIR}/tests/web)
# Both builds offline at once and alike, as the native scenario runs are.
set(web_test_config ${CMAKE_SOURCE_DIR}/tests/config/no-network.json)
file(GLOB scenario_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scenarios/*.scenario)
foreach(scenario ${scenario_files})
  get_filename_component(stem ${scenario} NAME_WE)
  # --quiet: the log's lines follow when a file read finishes on the desktop's transfer thread,
  # which a busy machine moves by a frame or two; what the scripts check and dump does not move.
  add_test(NAME web.scenario.${stem}
           COMMAND ${web_tests}/same-as-native.sh ${TR_NATIVE_TRESSRUN} $<TARGET_FILE:tressrun>
                   --quiet --config ${web_test_config} --script ${scenario})
endforeach()
foreach(seed 1 7 42)
  add_test(NAME web.level_dump.seed${seed}
           COMMAND ${web_tests}/same-as-native.sh ${TR_NATIVE_TRESSRUN} $<TARGET_FILE:tressrun>
                   --quiet --config ${web_test_config} --seed ${seed}
                   --script ${web_tests}/level-dump.scenario)
endforeach()
# A session recorded in the desktop window (by the native tests' replay.window_session) replays in
# the wasm build under node as natively.
add_test(NAME web.replay.window_session
         COMMAND ${web_tests}/same-as-native.sh ${TR_NATIVE_TRESSRUN} $<TARGET_FILE:tressrun>
                 --quiet --replay ${CMAKE_SOURCE_DIR}/build/release/replay/window-session.trr)
# Requests still running when a run in the browser ends are ended with it, their answers harmless.
add_test(NAME web.late_answers
         COMMAND ${TR_NODE} ${web_tests}/late-answers-test.js $<TARGET_FILE_DIR:tressrun>)
# A browser that cannot run the module says so on the page.
add_test(NAME web.cannot_run COMMAND ${TR_NODE} ${web_tests}/cannot-run-test.js ${TR_SITE_DIR})
add_test(NAME web.browser
         COMMAND ${TR_NODE} ${web_tests}/browser-test.js ${TR_SITE_DIR}
                 ${CMAKE_BINARY_DIR}/screenshots ${TR_NATIVE_TRESSRUN})
# Chromium on SwiftShader wants the machine to itself; the other tests are short.
set_tests_properties(web.browser PROPERTIES RUN_SERIAL TRUE TIMEOUT 400)
