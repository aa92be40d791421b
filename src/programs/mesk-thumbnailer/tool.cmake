# The whole tool draws with Qt (the map's own drawing from web/qt, PNG files), so its sources sit
# in qt/, the one place below ui/ where Qt may be included.
target_sources(${tool} PRIVATE ${dir}/qt/main.cpp ${dir}/qt/WebPicture.cpp)
target_link_libraries(${tool} PRIVATE meskapp)
