# The note form and the unsigned-invoice list certify against the run's FEL certifier simulator
# (tests/edocs/fixtures.cmake).
foreach(target invoicing_tst_frmMov_NotasCreditoCon invoicing_tst_facturassinfirma)
  set(MV_FIXTURES_${target} felsim)
  set(MV_ENV_${target} "MV_FELSIM_DIR=${CMAKE_BINARY_DIR}/felsim")
  set(MV_DEPENDS_${target} felsim)
endforeach()
# The note form certifies against the run's FEL certifier simulator (tests/edocs/fixtures.cmake).
set(MV_FIXTURES_invoicing_tst_frmMov_NotasCreditoCon felsim)
set(MV_ENV_invoicing_tst_frmMov_NotasCreditoCon "MV_FELSIM_DIR=${CMAKE_BINARY_DIR}/felsim")
set(MV_DEPENDS_invoicing_tst_frmMov_NotasCreditoCon felsim)
# The run's certification goes to the FEL certifier simulator (started by the fixture in tests/edocs).
set(MV_FIXTURES_invoicing_tst_CertificacionCorrida felsim)
set(MV_ENV_invoicing_tst_CertificacionCorrida "MV_FELSIM_DIR=${CMAKE_BINARY_DIR}/felsim")
set(MV_DEPENDS_invoicing_tst_CertificacionCorrida felsim)
