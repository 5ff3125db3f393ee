# The note form certifies against the run's FEL certifier simulator (tests/edocs/fixtures.cmake).
set(MV_FIXTURES_invoicing_tst_frmMov_NotasCreditoCon felsim)
set(MV_ENV_invoicing_tst_frmMov_NotasCreditoCon "MV_FELSIM_DIR=${CMAKE_BINARY_DIR}/felsim")
set(MV_DEPENDS_invoicing_tst_frmMov_NotasCreditoCon felsim)
