# SPDX-License-Identifier: GPL-3.0-or-later
# The program's translations: Qt Linguist's .ts files, kept in the source tree
# and refreshed from the code only by the `update_translations` target, so that
# a build never rewrites them; the build compiles them into the session library.

find_package(Qt5LinguistTools REQUIRED)

set(tiltmend_languages en de fr es)
set(translation_sources app console engine folders metadata session settings ui)
set(ts_files)
foreach(language IN LISTS tiltmend_languages)
    list(APPEND ts_files ${CMAKE_CURRENT_SOURCE_DIR}/translations/tiltmend_${language}.ts)
endforeach()

set(i18n_dir ${CMAKE_CURRENT_BINARY_DIR}/i18n)
set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${i18n_dir})
qt5_add_translation(qm_files ${ts_files})

set(translations_qrc ${i18n_dir}/translations.qrc)
set(qrc_entries "")
foreach(language IN LISTS tiltmend_languages)
    string(APPEND qrc_entries "    <file>tiltmend_${language}.qm</file>\n")
endforeach()
file(WRITE ${translations_qrc}.in
     "<RCC>\n  <qresource prefix=\"/i18n\">\n${qrc_entries}  </qresource>\n</RCC>\n")
configure_file(${translations_qrc}.in ${translations_qrc} COPYONLY)
add_custom_command(
    OUTPUT ${i18n_dir}/qrc_translations.cpp
    COMMAND Qt5::rcc --name translations --output ${i18n_dir}/qrc_translations.cpp
            ${translations_qrc}
    DEPENDS ${qm_files} ${translations_qrc}
    WORKING_DIRECTORY ${i18n_dir})
set_source_files_properties(${i18n_dir}/qrc_translations.cpp PROPERTIES SKIP_AUTOGEN ON)
target_sources(tiltmend_session PRIVATE ${i18n_dir}/qrc_translations.cpp)

# Refreshes the .ts files from the code: new texts come in unfinished, texts no
# longer in the code go. English keeps only the plural forms of the counts.
list(FILTER ts_files EXCLUDE REGEX "_en\\.ts$")
add_custom_target(update_translations
    COMMAND Qt5::lupdate -silent -I . -locations none -no-obsolete ${translation_sources}
            -ts ${ts_files}
    COMMAND Qt5::lupdate -silent -I . -locations none -no-obsolete -pluralonly
            ${translation_sources}
            -ts translations/tiltmend_en.ts
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    VERBATIM)
