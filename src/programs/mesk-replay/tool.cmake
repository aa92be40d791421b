# Network play (--host, --join) carries its bytes with Qt Network, so that part sits in qt/.
target_sources(${tool} PRIVATE ${dir}/qt/NetReplay.cpp)
target_include_directories(${tool} PRIVATE ${dir})
target_link_libraries(${tool} PRIVATE meskapp)
