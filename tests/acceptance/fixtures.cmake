# The whole roads run against the run's simulators: the FEL certifier, the taxpayer look-up and the
# El Salvador services (started by tests/edocs/fixtures.cmake).
foreach(target acceptance_tst_VentaCompleta acceptance_tst_VentaElSalvador acceptance_tst_VentaMostrador)
  set(MV_FIXTURES_${target} felsim nitsim dtesim)
  set(MV_ENV_${target} "MV_FELSIM_DIR=${CMAKE_BINARY_DIR}/felsim" "MV_NITSIM_DIR=${CMAKE_BINARY_DIR}/nitsim"
      "MV_DTESIM_DIR=${CMAKE_BINARY_DIR}/dtesim")
  set(MV_DEPENDS_${target} felsim nitsim dtesim)
endforeach()
# Every format's pages certify against the FEL simulator and sign against the El Salvador one.
set(MV_FIXTURES_acceptance_tst_PaginasImpresion felsim dtesim)
set(MV_ENV_acceptance_tst_PaginasImpresion "MV_FELSIM_DIR=${CMAKE_BINARY_DIR}/felsim" "MV_DTESIM_DIR=${CMAKE_BINARY_DIR}/dtesim")
set(MV_DEPENDS_acceptance_tst_PaginasImpresion felsim dtesim)
