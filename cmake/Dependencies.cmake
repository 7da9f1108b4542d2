# The system packages that the game is built from; scripts/packages.sh installs them.

find_package(PkgConfig REQUIRED)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image>=2.6 SDL2_ttf>=2.20 SDL2_mixer)
pkg_check_modules(Box2d REQUIRED IMPORTED_TARGET box2d>=2.4)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Md REQUIRED IMPORTED_TARGET libmd)
pkg_check_modules(Zlib REQUIRED IMPORTED_TARGET zlib)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Threads REQUIRED)

find_path(TAVORIN_FONT_DIR Sora-ExtraBold.otf PATHS /usr/share/fonts/opentype/sora REQUIRED
          DOC "The folder that holds the Sora font files")
