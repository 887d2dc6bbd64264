# The browser build's libraries, built by tools/web.sh into TARNVALE_WEB_DEPS, and the page.
set(TARNVALE_WEB_DEPS "" CACHE PATH "Where tools/web.sh installed SDL2, SDL2_ttf, FreeType, SQLite")
if(NOT EXISTS "${TARNVALE_WEB_DEPS}/lib/libSDL2.a")
    message(FATAL_ERROR "No browser libraries in '${TARNVALE_WEB_DEPS}': build with tools/web.sh")
endif()

# Everything thrown is caught as on the desktop (emscripten's default aborts on a throw).
add_compile_options(-fexceptions)
# The coroutine header below is the old one on purpose.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# Headers the browser's older C++ library lacks.
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/src/app/web/compat")
add_link_options(-fexceptions)

set(STB_INCLUDE_DIR "${TARNVALE_WEB_DEPS}/include/stb")
add_library(SQLite::SQLite3 INTERFACE IMPORTED)
target_include_directories(SQLite::SQLite3 INTERFACE "${TARNVALE_WEB_DEPS}/include")
target_link_libraries(SQLite::SQLite3 INTERFACE "${TARNVALE_WEB_DEPS}/lib/libsqlite3.a")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${TARNVALE_WEB_DEPS}/include")

add_library(tarnvale_platform INTERFACE)
target_include_directories(tarnvale_platform INTERFACE "${TARNVALE_WEB_DEPS}/include"
                                                       "${TARNVALE_WEB_DEPS}/include/SDL2")
target_link_libraries(
    tarnvale_platform
    INTERFACE "${TARNVALE_WEB_DEPS}/lib/libSDL2_ttf.a" "${TARNVALE_WEB_DEPS}/lib/libfreetype.a"
              "${TARNVALE_WEB_DEPS}/lib/libSDL2.a")
# Sound through emscripten's OpenAL (Web Audio); SDL calls into the JavaScript functions
# listed, which emscripten's own SDL port would have pulled in. WebGL2's core is all that is
# drawn with, so no extension is switched on (emscripten would switch on every one the browser
# has as the context is made, each a round trip to its GPU process); the benchmarks' bare page
# is built alike.
target_link_options(tarnvale_platform INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
                    -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0 -lidbfs.js -lopenal
                    "--js-library=${CMAKE_SOURCE_DIR}/src/app/web/openal-mends.js"
                    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/src/app/web/sdl-library-functions.json")

# What a program of the browser build carries: the assets and the UI font, packed beside its
# code (NAME.data), and room to grow.
function(tarnvale_web_files target)
    set(fonts /usr/share/fonts/truetype/dejavu)
    target_link_options(
        ${target} PRIVATE
        "--preload-file=${CMAKE_SOURCE_DIR}/assets@/assets"
        "--preload-file=${fonts}/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf"
        "--preload-file=${fonts}/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf"
        "--exclude-file=${CMAKE_SOURCE_DIR}/assets/Web"
        -sALLOW_MEMORY_GROWTH=1
        -sINITIAL_MEMORY=64MB)
endfunction()

# The page: our own HTML around the canvas (index.html), the game and its files, the saves'
# side (storage.js); the manifest, icons and service worker make it installable.
function(tarnvale_web_page target)
    set(page "${CMAKE_SOURCE_DIR}/src/app/web")
    set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY
                                                        "${CMAKE_BINARY_DIR}/site")
    tarnvale_web_files(${target})
    target_link_options(
        ${target} PRIVATE
        -sEXPORTED_FUNCTIONS=_main,_tarnvale_test_kill,_tarnvale_test_button,_tarnvale_test_state,_tarnvale_test_texts
        -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency,ccall
        "--pre-js=${page}/storage.js")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${page}/storage.js")
    add_custom_command(
        TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_if_different "${page}/index.html"
                "${page}/manifest.webmanifest" "${CMAKE_SOURCE_DIR}/assets/Web/Icon192.png"
                "${CMAKE_SOURCE_DIR}/assets/Web/Icon512.png" "$<TARGET_FILE_DIR:${target}>"
        COMMAND node "${page}/make-service-worker.mjs" "${page}/sw.js" "$<TARGET_FILE_DIR:${target}>"
        VERBATIM)
endfunction()
