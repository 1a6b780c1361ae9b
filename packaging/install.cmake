# The desktop install: the game, its read-only data, the menu entry, the
# icons in the hicolor sizes and the AppStream metainfo, where a Debian
# desktop looks for them (`cmake --install`, `make install PREFIX=...`), and a
# .deb of the same tree (`make package`).
include(GNUInstallDirs)

set(CROSSWORD_APP_ID org.russiancrossword.Crossword)
set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS crossword RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The faces stay Debian's own (the package depends on fonts-dejavu-core): the
# data folder links to them, and the game finds them through its prefix.
set(font_dest ${CMAKE_INSTALL_DATADIR}/crossword/fonts)
install(CODE "
    set(fonts \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${font_dest}\")
    file(MAKE_DIRECTORY \"\${fonts}\")
    file(CREATE_LINK \"${CROSSWORD_FONT}\" \"\${fonts}/DejaVuSans.ttf\" SYMBOLIC)
    file(CREATE_LINK \"${CROSSWORD_FONT_BOLD}\" \"\${fonts}/DejaVuSans-Bold.ttf\" SYMBOLIC)
")

install(FILES ${packaging_dir}/${CROSSWORD_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging_dir}/${CROSSWORD_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

find_program(CROSSWORD_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT CROSSWORD_PYTHON)
    find_program(CROSSWORD_PYTHON python3 REQUIRED)
endif()
set(icons_dir ${PROJECT_BINARY_DIR}/hicolor)
add_custom_command(OUTPUT ${icons_dir}/512x512/apps/${CROSSWORD_APP_ID}.png
    COMMAND ${CROSSWORD_PYTHON} ${PROJECT_SOURCE_DIR}/web/make_icons.py
            --hicolor ${icons_dir} ${CROSSWORD_APP_ID}
    DEPENDS ${PROJECT_SOURCE_DIR}/web/make_icons.py
    COMMENT "Drawing the desktop icons"
    VERBATIM)
add_custom_target(crossword_icons ALL DEPENDS ${icons_dir}/512x512/apps/${CROSSWORD_APP_ID}.png)
install(DIRECTORY ${icons_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME russian-crossword)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_CONTACT "Russian Crossword developers <crossword@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "crossword game for learners of Russian")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Every answer is a Russian word and every clue its English gloss, typed on\n an on-screen Russian keyboard. 90 puzzles in three difficulties.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The libraries the program links come from dpkg-shlibdeps; the faces it
# links to and the voice it opens at the first spoken word are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libespeak-ng1, espeak-ng-data")
include(CPack)
