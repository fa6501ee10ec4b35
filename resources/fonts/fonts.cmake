# Bundled fonts: Noto subsets renamed to the Kelvara families, compiled into
# the executable as Qt resources under ":/fonts/".
#
#   include(resources/fonts/fonts.cmake)
#   kelvara_add_fonts(kelvara)
#
# Editing a source without introducing new characters re-runs the script,
# which sees an unchanged fingerprint and returns in a fraction of a second
# without touching the fonts, so neither rcc nor the link runs again.

include_guard(GLOBAL)

set(KELVARA_PYTHON "/usr/bin/python3" CACHE FILEPATH
    "Python interpreter that can import fontTools (Debian: python3-fonttools)")

set(_KELVARA_FONTS_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/subset_fonts.py")

function(kelvara_add_fonts TARGET)
    set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/fonts")
    set(text_dirs
        "${PROJECT_SOURCE_DIR}/data"
        "${PROJECT_SOURCE_DIR}/app"
        "${PROJECT_SOURCE_DIR}/components"
        "${PROJECT_SOURCE_DIR}/shell"
        "${PROJECT_SOURCE_DIR}/core")

    # Every file type the script reads is a dependency, so a character first
    # used anywhere in the interface sources gets its glyph on the next build.
    set(patterns)
    foreach(dir IN LISTS text_dirs)
        foreach(ext IN ITEMS json qml cpp h txt)
            list(APPEND patterns "${dir}/*.${ext}")
        endforeach()
    endforeach()
    file(GLOB_RECURSE text_files CONFIGURE_DEPENDS ${patterns})

    # A file that joins the set with an old timestamp (moved in, restored,
    # unpacked) is not newer than the fonts. This listing is rewritten only
    # when the set changes, and as a dependency it makes such a change count.
    string(JOIN "\n" listing ${text_dirs} ${text_files})
    set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${TARGET}_fonts.sources")
    file(WRITE "${list_file}.tmp" "${listing}\n")
    file(COPY_FILE "${list_file}.tmp" "${list_file}" ONLY_IF_DIFFERENT)
    file(REMOVE "${list_file}.tmp")

    # The CJK source is CFF-flavoured, so its subsets stay OpenType/CFF (.otf);
    # the script derives the extension from the source and must agree here.
    set(font_names
        KelvaraSans-Regular.ttf
        KelvaraSans-Bold.ttf
        KelvaraDevanagari-Regular.ttf
        KelvaraDevanagari-Bold.ttf
        KelvaraSC-Regular.otf
        KelvaraSC-Bold.otf
        KelvaraEmoji-Regular.ttf)
    list(TRANSFORM font_names PREPEND "${out_dir}/" OUTPUT_VARIABLE font_files)

    # The stamp is touched on every run while the fonts keep their timestamps
    # unless their bytes change, so the step is not repeated on the next build
    # and rcc only runs for real changes. A single custom target owns the
    # command; everything that consumes the fonts depends on that target, so
    # the Makefile generator never runs two copies of the script in parallel.
    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${TARGET}_fonts.stamp")
    add_custom_command(
        OUTPUT "${stamp}"
        BYPRODUCTS ${font_files} "${out_dir}/coverage.txt"
        COMMAND "${KELVARA_PYTHON}" "${_KELVARA_FONTS_SCRIPT}"
                --out "${out_dir}"
                --text-from ${text_dirs}
        COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
        DEPENDS "${_KELVARA_FONTS_SCRIPT}" "${list_file}" ${text_files}
        COMMENT "Subsetting bundled fonts"
        VERBATIM)
    add_custom_target(${TARGET}_fonts DEPENDS "${stamp}")
    add_dependencies(${TARGET} ${TARGET}_fonts)
    set_source_files_properties(${font_files} "${out_dir}/coverage.txt"
        PROPERTIES
            GENERATED TRUE
            # Lets Qt make its own helper targets wait for the fonts too.
            _qt_resource_target_dependency ${TARGET}_fonts)

    # Stored uncompressed, so they are registered from the program's image
    # without a copy.
    qt_add_resources(${TARGET} kelvara_fonts
        PREFIX "/fonts"
        OPTIONS -no-compress
        BASE "${out_dir}"
        FILES ${font_files}
        OUTPUT_TARGETS resource_targets)
    # For a static TARGET, Qt compiles the resource in separate object
    # libraries; their rcc step must wait for the fonts as well.
    foreach(resource_target IN LISTS resource_targets)
        add_dependencies(${resource_target} ${TARGET}_fonts)
    endforeach()
endfunction()
