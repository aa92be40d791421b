# The web is written as the Spinner's Save writes it, through the program's own file store
# (services/qt), so the tool's source sits in qt/ and links the services with Qt.
target_sources(${tool} PRIVATE ${dir}/qt/main.cpp)
target_link_libraries(${tool} PRIVATE meskapp)
