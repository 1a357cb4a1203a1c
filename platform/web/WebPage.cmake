# The page around the module, in build/web/site after each link: the page, its manifest and
# icons, the module, and a service worker whose version is the hash of what it caches.
set(TR_SITE_DIR ${CMAKE_BINARY_DIR}/site)
add_custom_command(TARGET tressrun POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${TR_WEB_DIR}/page -DBIN_DIR=$<TARGET_FILE_DIR:tressrun>
          -DSITE_DIR=${TR_SITE_DIR} -P ${TR_WEB_DIR}/MakePage.cmake
  COMMENT "Writing the page to ${TR_SITE_DIR}")
set_property(TARGET tressrun APPEND PROPERTY LINK_DEPENDS
             ${TR_WEB_DIR}/page/index.html ${TR_WEB_DIR}/page/sw.js.in
             ${TR_WEB_DIR}/page/manifest.webmanifest)
