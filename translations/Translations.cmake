# The windows' translations. Each translations/mesk_LANG.ts is kept in the repository and brought
# up to date with the sources by `cmake --build build --target update_translations` (lupdate); the
# build turns each into mesk_LANG.qm, built into the program itself (under :/translations): the
# language is there before any data folder is found, for --help and for the message that the data
# files are missing, and cannot go astray from the program it belongs to. A pseudo-translation, mesk_en_XA,
# is made from the German file's source texts by our own tool: LANGUAGE=en_XA shows every text
# that reaches the translation accented and longer.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

file(GLOB MESK_TS_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/mesk_*.ts)
qt_add_lupdate(meskapp TS_FILES ${MESK_TS_FILES} OPTIONS -no-obsolete -locations none)

add_executable(mesk-pseudo-translate ${CMAKE_SOURCE_DIR}/translations/PseudoTranslate.cpp)
target_link_libraries(mesk-pseudo-translate PRIVATE Qt6::Core)

set(MESK_PSEUDO_LANGUAGE en_XA)
set(MESK_PSEUDO_TS ${CMAKE_BINARY_DIR}/translations/mesk_${MESK_PSEUDO_LANGUAGE}.ts)
add_custom_command(OUTPUT ${MESK_PSEUDO_TS}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/translations
    COMMAND mesk-pseudo-translate ${CMAKE_SOURCE_DIR}/translations/mesk_de.ts ${MESK_PSEUDO_TS}
        ${MESK_PSEUDO_LANGUAGE}
    DEPENDS mesk-pseudo-translate ${CMAKE_SOURCE_DIR}/translations/mesk_de.ts
    COMMENT "Making the pseudo-translation ${MESK_PSEUDO_LANGUAGE}")

set(MESK_QM_FILES)
foreach(ts ${MESK_TS_FILES} ${MESK_PSEUDO_TS})
    get_filename_component(name ${ts} NAME_WE)
    set(qm ${CMAKE_BINARY_DIR}/translations/${name}.qm)
    add_custom_command(OUTPUT ${qm}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/translations
        COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
        DEPENDS ${ts} VERBATIM)
    list(APPEND MESK_QM_FILES ${qm})
endforeach()
add_custom_target(mesk-translations ALL DEPENDS ${MESK_QM_FILES})
qt_add_resources(meskapp mesk_translations PREFIX /translations
    BASE ${CMAKE_BINARY_DIR}/translations FILES ${MESK_QM_FILES})
include(GNUInstallDirs)

# Manual pages in other languages: data/man/LANG/PROGRAM.6, installed compressed under
# man/LANG/man6 (the version filled in, as for the English pages).
file(GLOB MESK_LOCAL_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/man/*/*.6)
set(MESK_LOCAL_PAGES_GZ)
foreach(page ${MESK_LOCAL_PAGES})
    get_filename_component(name ${page} NAME)
    get_filename_component(dir ${page} DIRECTORY)
    get_filename_component(language ${dir} NAME)
    set(configured ${CMAKE_BINARY_DIR}/man/${language}/${name})
    set(gz ${CMAKE_BINARY_DIR}/compressed/${language}/${name}.gz)
    configure_file(${page} ${configured} @ONLY)
    add_custom_command(OUTPUT ${gz}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/compressed/${language}
        COMMAND sh -c "gzip -9nc \"$1\" >\"$2\"" sh ${configured} ${gz}
        DEPENDS ${configured} VERBATIM)
    install(FILES ${gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man6)
    list(APPEND MESK_LOCAL_PAGES_GZ ${gz})
endforeach()
add_custom_target(mesk-local-pages ALL DEPENDS ${MESK_LOCAL_PAGES_GZ})
