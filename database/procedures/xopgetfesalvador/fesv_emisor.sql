-- The issuer as the documents carry it: the company, its El Salvador settings, and for a sales
-- document what its series says of its establishment.
CREATE OR REPLACE FUNCTION fesv_emisor(p_serie text)
RETURNS TABLE (nit text, nrc text, razonsocial text, nombrecomercial text, codactividad text, descactividad text,
               tipoestablecimiento text, nombreestablecimiento text, departamento text, municipio text, direccion text,
               telefono text, correo text)
LANGUAGE sql STABLE AS $$
    SELECT fesv_digitos(coalesce(nullif(s.nit, ''), y.nit)),
           fesv_digitos(fesv_parametro('FESVNRC')),
           coalesce(nullif(s.razonsocial, ''), y.nomcorp),
           coalesce(nullif(s.nombrecomercial, ''), fesv_parametro('FESVNombreComercial')),
           fesv_parametro('FESVActividad'),
           coalesce((SELECT a.actividad FROM fesv_actividades a WHERE a.idactividad = fesv_parametro('FESVActividad')), ''),
           coalesce(nullif(s.fesvtipoestablecimiento, ''), fesv_parametro('FESVTipoEstablecimiento')),
           coalesce(nullif(s.descripcion, ''), y.nomcorp),
           left(coalesce(nullif(s.fesvzip, ''), fesv_parametro('FESVZip')), 2),
           substr(coalesce(nullif(s.fesvzip, ''), fesv_parametro('FESVZip')), 3, 2),
           coalesce(nullif(s.direccionrs, ''), concat_ws(', ', y.dir1, y.dir2)),
           fesv_digitos(y.tel),
           coalesce(y.mail, '')
    FROM sysdata y LEFT JOIN series_facturas s ON s.serie = p_serie
$$;
