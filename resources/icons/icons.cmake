# Bundles the vendored Ionicons glyphs as Qt resources under :/icons/<name>.svg.
function(kelvara_add_icons TARGET)
    file(GLOB _kelvara_icon_files CONFIGURE_DEPENDS
        "${PROJECT_SOURCE_DIR}/resources/icons/*.svg")
    if(NOT _kelvara_icon_files)
        message(FATAL_ERROR "No icons found in ${PROJECT_SOURCE_DIR}/resources/icons")
    endif()
    qt_add_resources(${TARGET} kelvara_icons
        PREFIX "/icons"
        BASE "${PROJECT_SOURCE_DIR}/resources/icons"
        FILES ${_kelvara_icon_files})
endfunction()
