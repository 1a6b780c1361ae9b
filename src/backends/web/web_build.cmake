# The web build, under emcmake: the game's libraries and the web backend,
# linked into build/web/ with the page, the worker, the manifest and icons.
# Debian's emscripten has a frozen cache, so nothing here asks for a port.
set(CROSSWORD_WITH_SDL OFF CACHE BOOL "" FORCE)
# Small over fast, but for the frame's path (below): the page's transfer is
# what a phone waits for. Link
# time optimisation drops what no call reaches across the libraries (a
# twelfth of the code). -Oz gains nothing on the sources; on the link it
# takes 2.8 kB gzip more but makes the practice composer 4 % slower.
# Each target's level is a compile option of its own (the frame's path is
# built for speed, below): emcc builds a file for size whenever -Os is on
# its line, even with -O2 after it (same bytes, same speed, measured).
set(CMAKE_CXX_FLAGS_RELEASE "-DNDEBUG -flto")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-Os -flto")
add_compile_options(-Os)
find_program(CROSSWORD_WASM_OPT wasm-opt REQUIRED)
# The text face: DejaVu Sans served with the page (the desktop's face, cut to
# the scripts the game writes), or "system" for the browser's sans-serif.
set(CROSSWORD_WEB_FONT dejavu CACHE STRING "dejavu or system")
foreach(face IN ITEMS DejaVuSans DejaVuSans-Bold)
    string(MAKE_C_IDENTIFIER "CROSSWORD_WEB_${face}" var)
    find_file(${var} ${face}.ttf
        PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts/TTF /usr/share/fonts/dejavu
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
endforeach()
if(CROSSWORD_WEB_FONT STREQUAL "dejavu" AND NOT (CROSSWORD_WEB_DejaVuSans AND CROSSWORD_WEB_DejaVuSans_Bold))
    message(FATAL_ERROR "DejaVu Sans is missing (Debian package fonts-dejavu-core)")
endif()
find_program(CROSSWORD_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT CROSSWORD_PYTHON)
    find_program(CROSSWORD_PYTHON python3 REQUIRED)
endif()

# nlohmann-json from a copy of its own folder: the whole of /usr/include on
# the path would bring the host's libc headers in.
set(CROSSWORD_JSON_INCLUDE ${PROJECT_BINARY_DIR}/json-include)
file(COPY /usr/include/nlohmann DESTINATION ${CROSSWORD_JSON_INCLUDE})
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE ${CROSSWORD_JSON_INCLUDE})
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)

# No store on the web: the rate button opens the page's about panel.
set(CROSSWORD_RATE_URL "#about" CACHE STRING "Where the menu's rate button sends the player")
add_subdirectory(src)

set(web_dir ${PROJECT_SOURCE_DIR}/src/backends/web)
add_library(crossword_web_backend STATIC
    ${web_dir}/pointer_translator.cpp
    ${web_dir}/web_byte_store.cpp
    ${web_dir}/web_canvas.cpp
    ${web_dir}/web_loop.cpp
    ${web_dir}/web_platform.cpp
    # Plain C++ shared with the desktop: the letterbox and the
    # wrap-then-shrink rule of labels, so both lay text out alike.
    ${PROJECT_SOURCE_DIR}/src/backends/core/letterbox.cpp
    ${PROJECT_SOURCE_DIR}/src/backends/core/text_layout.cpp
)
target_include_directories(crossword_web_backend PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(crossword_web_backend PUBLIC crossword_engine crossword_backend_core)

add_executable(crossword_web
    src/app/web_main.cpp
    src/app/dump.cpp
    src/app/json_writer.cpp
    src/app/options.cpp
)
target_link_libraries(crossword_web PRIVATE crossword_web_backend crossword_game crossword_headless)
# The frame's path built for speed: the engine's recording, diff and
# replay, the canvases, and the program's own files, whose copies of the
# shared inline code are the ones the link keeps. Measured in Chromium on
# the phone profile, the wasm of a key press's frame on 1026 goes from
# about 0.74-0.89 to 0.45-0.49 ms, and a whole redraw's from 0.86-0.93 to
# 0.59; the first part grows by 12.6 kB gzip, the second by 8.6 kB. Empty:
# all for size.
set(CROSSWORD_WEB_FAST_TARGETS "crossword_web;crossword_engine;crossword_backend_core;crossword_web_backend"
    CACHE STRING "The targets the web build compiles for speed (-O2), not size")
foreach(fast IN LISTS CROSSWORD_WEB_FAST_TARGETS)
    get_target_property(fast_options ${fast} COMPILE_OPTIONS)
    if(NOT fast_options)
        set(fast_options)
    endif()
    list(REMOVE_ITEM fast_options -Os)
    list(APPEND fast_options -O2)
    set_target_properties(${fast} PROPERTIES COMPILE_OPTIONS "${fast_options}")
endforeach()
set(CROSSWORD_WEB_OUT ${PROJECT_SOURCE_DIR}/build/web CACHE PATH "Where the page is written")
set_target_properties(crossword_web PROPERTIES
    OUTPUT_NAME crossword
    SUFFIX .js
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/out)
# The JavaScript side, one file a concern; library_crossword.js is its core.
set(web_js_libraries)
foreach(part IN ITEMS crossword canvas sprites timers audio speech storage)
    list(APPEND web_js_libraries ${web_dir}/library_${part}.js)
endforeach()
# SHELL: keeps each --js-library with its file (options are otherwise deduplicated).
list(TRANSFORM web_js_libraries PREPEND "SHELL:--js-library " OUTPUT_VARIABLE web_js_options)
target_link_options(crossword_web PRIVATE
    ${web_js_options}
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=33554432
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    -sEXPORTED_RUNTIME_METHODS=UTF8ToString,stringToUTF8,lengthBytesUTF8,addRunDependency,removeRunDependency
    -sMODULARIZE=0
    -sINCOMING_MODULE_JS_API=arguments,print,printErr,onAbort,locateFile,preRun,instantiateWasm,loadSplitModule
    -sTEXTDECODER=2
    # The game's allocations are few and long-lived: the small allocator
    # is 2 kB gzip less than dlmalloc, at no measured cost to a frame.
    -sMALLOC=emmalloc
    # Closure shortens the JavaScript glue by a third (2.8 kB gzip).
    # closure_externs.js names what it must not rename: what the page and
    # its tests read, and browser features its own list does not know yet.
    --closure 1
    "SHELL:--closure-args=--externs=${web_dir}/closure_externs.js")
set_property(TARGET crossword_web APPEND PROPERTY LINK_DEPENDS ${web_js_libraries}
             ${web_dir}/closure_externs.js)
# The compiler comes with the browser tests' npm packages (npm ci).
find_program(CROSSWORD_CLOSURE google-closure-compiler
    PATHS ${PROJECT_SOURCE_DIR}/node_modules/.bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT CROSSWORD_CLOSURE)
    message(FATAL_ERROR "google-closure-compiler is missing: run npm ci in ${PROJECT_SOURCE_DIR}")
endif()
set_property(TARGET crossword_web PROPERTY
    RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env EM_CLOSURE_COMPILER=${CROSSWORD_CLOSURE}")
# The wasm in two parts: what the first screen runs, and the rest, fetched
# after the first frame (web/index.html links it in). emcc leaves the whole
# module beside an instrumented one; the page is opened with the latter in
# Chromium (web/split_profile.mjs), and wasm-split cuts the whole module by
# that profile.
option(CROSSWORD_WEB_SPLIT "Split the page's wasm at its first frame" ON)
set(web_features --enable-sign-ext --enable-mutable-globals)
# binaryen inlines every function that has one caller, whatever its size,
# which folds the later screens' code into the start's (the screen builder
# took in every screen's construction) where the split cannot reach it.
# Held to small ones: the first part 91.9 -> 81.2 kB gzip and both parts
# together 214.2 -> 211.0 kB, the composer as fast (make bench-compose).
set(CROSSWORD_WEB_ONE_CALLER_INLINE 30 CACHE STRING "binaryen's inlining of functions called once, at most this size")
set(web_inline --one-caller-inline-max-function-size=${CROSSWORD_WEB_ONE_CALLER_INLINE})
if(CROSSWORD_WEB_SPLIT)
    # This emcc calls the split experimental; what the page relies on of it
    # (the placeholders and their loader) the browser tests hold.
    target_link_options(crossword_web PRIVATE -sSPLIT_MODULE -Wno-experimental
                        -sBINARYEN_EXTRA_PASSES=${web_inline})
    set(web_whole ${CMAKE_BINARY_DIR}/out/crossword.wasm.orig)
else()
    set(web_whole ${CMAKE_BINARY_DIR}/out/crossword.wasm)
endif()
# binaryen once more over the finished binary, until it stops shrinking:
# 1.5 kB gzip, and the composer as fast as before.
add_custom_command(TARGET crossword_web POST_BUILD
    COMMAND ${CROSSWORD_WASM_OPT} -Oz --converge ${web_inline} ${web_features} ${web_whole} -o ${web_whole}
    VERBATIM)

file(GLOB web_page_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/*)
set(web_fonts)
if(CROSSWORD_WEB_FONT STREQUAL "dejavu")
    set(web_fonts --font normal=${CROSSWORD_WEB_DejaVuSans} --font bold=${CROSSWORD_WEB_DejaVuSans_Bold})
endif()
set(web_data ${CMAKE_BINARY_DIR}/src/game/catalogue/crossword.data)
set(web_puzzles ${CMAKE_BINARY_DIR}/src/game/catalogue/puzzles)
set(web_built ${CMAKE_BINARY_DIR}/out)
set(web_split_depends)
if(CROSSWORD_WEB_SPLIT)
    find_program(CROSSWORD_WASM_SPLIT wasm-split REQUIRED)
    find_program(CROSSWORD_NODE node REQUIRED)
    set(profiled ${CMAKE_BINARY_DIR}/split-profiled)
    set(web_built ${CMAKE_BINARY_DIR}/split)
    set(profile ${CMAKE_BINARY_DIR}/split/crossword.profile)
    add_custom_command(OUTPUT ${web_built}/crossword.wasm ${web_built}/crossword.deferred.wasm
        COMMAND ${CMAKE_COMMAND} -E make_directory ${profiled}/built ${web_built}
        COMMAND ${CROSSWORD_WASM_SPLIT} --instrument ${web_features} ${web_whole}
                -o ${profiled}/built/crossword.wasm
        COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/out/crossword.js ${profiled}/built/
        COMMAND ${CROSSWORD_PYTHON} ${PROJECT_SOURCE_DIR}/web/package.py
                --built ${profiled}/built --page ${PROJECT_SOURCE_DIR}/web
                --out ${profiled}/page ${web_fonts} --data ${web_data} --puzzles ${web_puzzles}
        COMMAND ${CROSSWORD_NODE} ${PROJECT_SOURCE_DIR}/web/split_profile.mjs ${profiled}/page
                ${profile} --wasm-split ${CROSSWORD_WASM_SPLIT}
        COMMAND ${CROSSWORD_WASM_SPLIT} ${web_whole} ${web_features} --profile=${profile}
                --export-prefix=% -o1 ${web_built}/crossword.wasm
                -o2 ${web_built}/crossword.deferred.wasm
        # Each part once more through binaryen: 0.9 and 2.2 kB gzip. It keeps
        # every export and table entry the parts link by, and turns no call
        # through the table into a direct call to a placeholder.
        COMMAND ${CROSSWORD_WASM_OPT} -Oz ${web_inline} ${web_features}
                ${web_built}/crossword.wasm -o ${web_built}/crossword.wasm
        COMMAND ${CROSSWORD_WASM_OPT} -Oz ${web_inline} ${web_features}
                ${web_built}/crossword.deferred.wasm -o ${web_built}/crossword.deferred.wasm
        COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/out/crossword.js ${web_built}/
        DEPENDS crossword_web crossword_packed_data ${web_page_files} ${web_data}
                ${PROJECT_SOURCE_DIR}/web/split_profile.mjs
                ${PROJECT_SOURCE_DIR}/tests/web/browser.mjs
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Splitting the wasm at the first frame, by a profile of the page in Chromium"
        VERBATIM)
    set(web_split_depends ${web_built}/crossword.wasm ${web_built}/crossword.deferred.wasm)
endif()
set(web_stamp ${CMAKE_BINARY_DIR}/page.stamp)
add_custom_command(OUTPUT ${web_stamp}
    COMMAND ${CROSSWORD_PYTHON} ${PROJECT_SOURCE_DIR}/web/package.py
            --built ${web_built} --page ${PROJECT_SOURCE_DIR}/web
            --out ${CROSSWORD_WEB_OUT} ${web_fonts} --data ${web_data} --puzzles ${web_puzzles}
    COMMAND ${CMAKE_COMMAND} -E touch ${web_stamp}
    DEPENDS crossword_web crossword_packed_data ${web_page_files} ${web_data} ${web_split_depends}
    COMMENT "Writing the page into ${CROSSWORD_WEB_OUT}"
    VERBATIM)
add_custom_target(crossword_web_page ALL DEPENDS ${web_stamp})

# The composer alone, for its figures in the browser and in node beside a
# peer (bench/web/compose_bench.mjs, `make bench-compose`); not in the page.
include(${PROJECT_SOURCE_DIR}/bench/easy_word_list.cmake)
crossword_easy_word_list(CROSSWORD_BENCH_EASY_LIST ${CMAKE_BINARY_DIR})
add_executable(crossword_compose_bench EXCLUDE_FROM_ALL
    ${PROJECT_SOURCE_DIR}/bench/web/compose_bench_web.cpp
    ${PROJECT_SOURCE_DIR}/bench/practice_pools.cpp
    ${CROSSWORD_BENCH_EASY_LIST})
target_include_directories(crossword_compose_bench PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(crossword_compose_bench PRIVATE crossword_composer crossword_catalogue)
set_target_properties(crossword_compose_bench PROPERTIES
    OUTPUT_NAME compose_bench
    SUFFIX .mjs
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/compose-bench)
target_link_options(crossword_compose_bench PRIVATE
    -sENVIRONMENT=web,node
    -sMODULARIZE=1
    -sEXPORT_ES6=1
    -sALLOW_MEMORY_GROWTH=1
    -sEXPORTED_FUNCTIONS=_bench_pool,_compose_words,_compose_free_words
    -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
    # binaryen's inlining as the page's wasm has it.
    -sBINARYEN_EXTRA_PASSES=${web_inline})

# The reference page of make bench-web: a canvas filled once from main(),
# built by this emcc with the page's own options, in build/web-minimal/.
set(CROSSWORD_MINIMAL_OUT ${PROJECT_SOURCE_DIR}/build/web-minimal)
add_executable(crossword_minimal_page EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/bench/web/minimal_page.cpp)
set_target_properties(crossword_minimal_page PROPERTIES
    OUTPUT_NAME minimal
    SUFFIX .js
    RUNTIME_OUTPUT_DIRECTORY ${CROSSWORD_MINIMAL_OUT})
target_link_options(crossword_minimal_page PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=33554432
    -sMODULARIZE=0
    -sINCOMING_MODULE_JS_API=instantiateWasm
    --closure 0)
add_custom_command(TARGET crossword_minimal_page POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/bench/web/minimal_page.html
            ${CROSSWORD_MINIMAL_OUT}/index.html
    VERBATIM)
