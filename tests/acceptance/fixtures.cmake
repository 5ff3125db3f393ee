# The whole roads run against the run's simulators: the FEL certifier, the taxpayer look-up and the
# El Salvador services (started by tests/edocs/fixtures.cmake).
foreach(target acceptance_tst_VentaCompleta acceptance_tst_VentaElSalvador acceptance_tst_VentaMostrador)
  set(MV_FIXTURES_${target} felsim nitsim dtesim)
  set(MV_ENV_${target} "MV_FELSIM_DIR=${CMAKE_BINARY_DIR}/felsim" "MV_NITSIM_DIR=${CMAKE_BINARY_DIR}/nitsim"
      "MV_DTESIM_DIR=${CMAKE_BINARY_DIR}/dtesim")
  set(MV_DEPENDS_${target} felsim nitsim dtesim)
endforeach()
