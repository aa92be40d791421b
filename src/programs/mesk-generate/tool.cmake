# The web is written as the Spinner's Save writes it, through the program's own file store
# (services/qt), so the tool links the services with Qt.
target_link_libraries(${tool} PRIVATE meskapp)
