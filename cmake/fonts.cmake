# Finds the installed font files that the game's font is baked from. A target that links `font_files` gets
# their paths as FOURLANE_LATIN_FONT and FOURLANE_CHINESE_FONT.

find_file(FOURLANE_LATIN_FONT Roboto-Black.ttf REQUIRED
          PATHS /usr/share/fonts PATH_SUFFIXES truetype/roboto/unhinted/RobotoTTF)
find_file(FOURLANE_CHINESE_FONT NotoSansCJK-Bold.ttc REQUIRED
          PATHS /usr/share/fonts PATH_SUFFIXES opentype/noto)

add_library(font_files INTERFACE)
target_compile_definitions(font_files INTERFACE FOURLANE_LATIN_FONT="${FOURLANE_LATIN_FONT}"
                                                FOURLANE_CHINESE_FONT="${FOURLANE_CHINESE_FONT}")
