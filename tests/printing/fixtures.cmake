# The documents test starts the document store simulator itself, on a free loopback port.
set(MV_DEPENDS_printing_tst_documentos docsim)
# The company FEL invoices are certified by the run's FEL certifier simulator before they print.
set(MV_FIXTURES_printing_tst_formatosfel felsim)
set(MV_ENV_printing_tst_formatosfel "MV_FELSIM_DIR=${CMAKE_BINARY_DIR}/felsim")
set(MV_DEPENDS_printing_tst_formatosfel felsim)
