# Bundles the game pictures as Qt resources, so that the picture of the game
# with catalogue id <id> is at :/images/game_icons/<id>.svg. The profile
# badges are at :/images/profile_badges/<id>.svg, the word-mark logos at
# :/images/logos/logo_<i>.svg and the twelve pictures of each picture theme
# at :/images/sprites/<theme>/<NN>-<motif>.svg. Sudoku's drawn digits are at
# :/images/digits/<style>/d<1..9>.svg and the goods sort's pictures at
# :/images/goods/good<0..22>.svg. Feature pictures (the warm-up's) are at
# :/images/features/<name>.svg.
#
#   include(resources/images/images.cmake)
#   kelvara_add_images(kelvara_core)

include_guard(GLOBAL)

function(kelvara_add_images TARGET)
    file(GLOB _kelvara_image_files CONFIGURE_DEPENDS
        "${PROJECT_SOURCE_DIR}/resources/images/game_icons/*.svg")
    if(NOT _kelvara_image_files)
        message(FATAL_ERROR "No game pictures found in ${PROJECT_SOURCE_DIR}/resources/images/game_icons")
    endif()
    file(GLOB _kelvara_extra_image_files CONFIGURE_DEPENDS
        "${PROJECT_SOURCE_DIR}/resources/images/profile_badges/*.svg"
        "${PROJECT_SOURCE_DIR}/resources/images/sprites/*/*.svg"
        "${PROJECT_SOURCE_DIR}/resources/images/logos/*.svg"
        "${PROJECT_SOURCE_DIR}/resources/images/digits/*/*.svg"
        "${PROJECT_SOURCE_DIR}/resources/images/goods/*.svg"
        "${PROJECT_SOURCE_DIR}/resources/images/features/*.svg")
    list(APPEND _kelvara_image_files ${_kelvara_extra_image_files})
    qt_add_resources(${TARGET} kelvara_images
        PREFIX "/images"
        BASE "${PROJECT_SOURCE_DIR}/resources/images"
        FILES ${_kelvara_image_files})
endfunction()
