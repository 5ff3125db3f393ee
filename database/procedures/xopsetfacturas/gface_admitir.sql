-- Why this session may not keep a GFACE answer about a document ('' when it may): the user needs a right
-- to certify it (in the invoice series p_serie_factura), and the session must have logged the
-- registration's request of the document as the certifier knows it (series and number).
CREATE OR REPLACE FUNCTION gface_admitir(p_tipodoc text, p_serie text, p_numero integer, p_serie_factura text, p_usuario text)
RETURNS text LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN edoc_derecho(p_usuario, CASE WHEN p_tipodoc = 'NCDA' THEN 'nota' ELSE 'factura' END, p_serie_factura) <> ''
            THEN edoc_derecho(p_usuario, CASE WHEN p_tipodoc = 'NCDA' THEN 'nota' ELSE 'factura' END, p_serie_factura)
        WHEN NOT EXISTS (SELECT 1 FROM edocs_bitacora b
                          WHERE b.esquema = 'GFACE' AND b.tipodoc = p_tipodoc AND b.serie = p_serie AND b.numero = p_numero
                            AND b.resultado = 'enviado' AND b.idsesion = sesion_actual())
            THEN 'EL RESULTADO NO CORRESPONDE A UNA SOLICITUD ENVIADA DESDE ESTA SESION'
        ELSE '' END
$$;
