# The documents test starts the document store simulator itself, on a free loopback port.
set(MV_DEPENDS_printing_tst_documentos docsim)
# The company FEL invoices are certified by the run's FEL certifier simulator before they print.
set(MV_FIXTURES_printing_tst_formatosfel felsim)
set(MV_ENV_printing_tst_formatosfel "MV_FELSIM_DIR=${CMAKE_BINARY_DIR}/felsim")
set(MV_DEPENDS_printing_tst_formatosfel felsim)
# The company FEL invoices and the El Salvador documents certify and sign for real, through the
# authorities' clients plugged into the print service as start-up does.
set(MV_LINK_printing_tst_formatosfel mv_edocs)
set(MV_LINK_printing_tst_formatos_dte mv_edocs)
