-- The counter's FEL ticket (series TK, format 250): the fixed lines it prints under the certification
-- and at its foot, and the receipt printer it asks for by name ([POS] PRNFACTURAS; a workstation
-- without it prints on its current printer, or to MV_PRINT_PDF_DIR).
INSERT INTO parametros (parametro, valor, descripcion) VALUES
    ('Formato250Certificador', 'CERTIFICADOR DE DOCUMENTOS DEMO, S.A. NIT 1234567-8', 'Certificador FEL impreso en el ticket 250'),
    ('Formato250Telefono', 'PBX: 2420-0000', 'Telefono de servicio al cliente del ticket 250'),
    ('Formato250Correo', 'servicio@moravel.com.gt', 'Correo de servicio al cliente del ticket 250')
ON CONFLICT (parametro) DO NOTHING;
