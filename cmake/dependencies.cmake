find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(ZLIB REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(SERVER REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 libsodium icu-uc)
pkg_check_modules(BAKE REQUIRED IMPORTED_TARGET librsvg-2.0 cairo libpng)

find_file(IRON_OATH_FONT LXGWWenKai-Bold.ttf REQUIRED
          PATHS /usr/share/fonts/truetype/lxgw-wenkai /usr/share/fonts/TTF
          DOC "The font of every text in the game")

if(IRON_OATH_DEVELOPER)
  find_package(GTest REQUIRED)
endif()
