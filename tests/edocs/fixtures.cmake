# The FEL certifier simulator, started once per ctest run on a free loopback port. Each test program
# talks to its own part of it (addresses under /t/<name>), so they may run at once.
set(MV_FELSIM_DIR ${CMAKE_BINARY_DIR}/felsim)
add_test(NAME felsim_setup COMMAND bash ${CMAKE_SOURCE_DIR}/tools/felsim/felsim.sh start ${MV_FELSIM_DIR} $<TARGET_FILE:felsim>)
add_test(NAME felsim_cleanup COMMAND bash ${CMAKE_SOURCE_DIR}/tools/felsim/felsim.sh stop ${MV_FELSIM_DIR})
set_tests_properties(felsim_setup PROPERTIES FIXTURES_SETUP felsim)
set_tests_properties(felsim_cleanup PROPERTIES FIXTURES_CLEANUP felsim)

foreach(target edocs_tst_felsim edocs_tst_felv2)
  set(MV_FIXTURES_${target} felsim)
  set(MV_ENV_${target} "MV_FELSIM_DIR=${MV_FELSIM_DIR}")
  set(MV_DEPENDS_${target} felsim)
endforeach()

# The El Salvador services simulator, the same way.
set(MV_DTESIM_DIR ${CMAKE_BINARY_DIR}/dtesim)
add_test(NAME dtesim_setup COMMAND bash ${CMAKE_SOURCE_DIR}/tools/felsim/felsim.sh start ${MV_DTESIM_DIR} $<TARGET_FILE:dtesim>)
add_test(NAME dtesim_cleanup COMMAND bash ${CMAKE_SOURCE_DIR}/tools/felsim/felsim.sh stop ${MV_DTESIM_DIR})
set_tests_properties(dtesim_setup PROPERTIES FIXTURES_SETUP dtesim)
set_tests_properties(dtesim_cleanup PROPERTIES FIXTURES_CLEANUP dtesim)

foreach(target edocs_tst_dtesim edocs_tst_felsv printing_tst_formatos_dte)
  set(MV_FIXTURES_${target} dtesim)
  set(MV_ENV_${target} "MV_DTESIM_DIR=${MV_DTESIM_DIR}")
  set(MV_DEPENDS_${target} dtesim)
endforeach()

# The taxpayer look-up simulator, the same way; the pre-invoice of the order list asks it too.
set(MV_NITSIM_DIR ${CMAKE_BINARY_DIR}/nitsim)
add_test(NAME nitsim_setup COMMAND bash ${CMAKE_SOURCE_DIR}/tools/felsim/felsim.sh start ${MV_NITSIM_DIR} $<TARGET_FILE:nitsim>)
add_test(NAME nitsim_cleanup COMMAND bash ${CMAKE_SOURCE_DIR}/tools/felsim/felsim.sh stop ${MV_NITSIM_DIR})
set_tests_properties(nitsim_setup PROPERTIES FIXTURES_SETUP nitsim)
set_tests_properties(nitsim_cleanup PROPERTIES FIXTURES_CLEANUP nitsim)

foreach(target edocs_tst_consultanit orders_tst_PreFacturacion)
  set(MV_FIXTURES_${target} nitsim)
  set(MV_ENV_${target} "MV_NITSIM_DIR=${MV_NITSIM_DIR}")
  set(MV_DEPENDS_${target} nitsim)
endforeach()
