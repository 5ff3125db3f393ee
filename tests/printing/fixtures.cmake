# The documents test starts the document store simulator itself, on a free loopback port.
set(MV_DEPENDS_printing_tst_documentos docsim)
