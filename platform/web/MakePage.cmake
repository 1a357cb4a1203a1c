# cmake -DPAGE_DIR=… -DBIN_DIR=… -DSITE_DIR=… -DCONFIG_DIR=… -P MakePage.cmake: writes the installable page.
# probe.txt is the connectivity probe's answer: served, never cached (it must fail offline).
# The terms pages from CONFIG_DIR/documents are served under documents/ for the TERMS button.
set(icons icon-192.png icon-512.png icon-maskable-192.png icon-maskable-512.png)
set(files index.html manifest.webmanifest ${icons} tressrun.js tressrun.wasm)
file(MAKE_DIRECTORY ${SITE_DIR}/documents)
file(GLOB terms_pages ${CONFIG_DIR}/documents/terms*.html)
file(COPY ${terms_pages} DESTINATION ${SITE_DIR}/documents)
foreach(page ${terms_pages})
  get_filename_component(name ${page} NAME)
  list(APPEND files documents/${name})
endforeach()
list(TRANSFORM icons PREPEND ${PAGE_DIR}/ OUTPUT_VARIABLE icon_files)
file(COPY ${PAGE_DIR}/probe.txt ${PAGE_DIR}/index.html ${PAGE_DIR}/manifest.webmanifest ${icon_files}
          ${BIN_DIR}/tressrun.js ${BIN_DIR}/tressrun.wasm
     DESTINATION ${SITE_DIR})
set(hashes "")
set(listed "'./'")
foreach(f ${files})
  file(SHA256 ${SITE_DIR}/${f} h)
  string(APPEND hashes ${h})
  string(APPEND listed ", '${f}'")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 TR_PAGE_VERSION)
set(TR_PAGE_FILES ${listed})
configure_file(${PAGE_DIR}/sw.js.in ${SITE_DIR}/sw.js @ONLY)
