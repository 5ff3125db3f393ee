-- What the FEL note layouts print of a note, by its id: the issuer is the series of the invoice it
-- adjusts, the receptor that invoice's customer; the title names the kind of note.
CREATE OR REPLACE FUNCTION nota_impresion(p_idncr integer)
RETURNS TABLE (edocumento text, razonsocial text, nombrecomercial text, direccion text, corpnit text, eserie text, enumero text,
               referencia text, cae text, tnombre text, tnit text, tdireccion text, ttelefono text, idcliente text, tfecha timestamp,
               descripcion text, total numeric, signo text, felserie text, felnumero text, fechafactura timestamp,
               caefactura text, idusuario text, fcertificacion timestamp, estado text, seriefactura text)
LANGUAGE sql STABLE AS $$
    SELECT CASE n.tipo WHEN 'C' THEN 'NOTA DE CREDITO' WHEN 'D' THEN 'NOTA DE DEBITO' ELSE 'NOTA DE ABONO' END,
           coalesce(nullif(s.razonsocial, ''), d.nomcorp), coalesce(s.nombrecomercial, ''), coalesce(nullif(s.direccion, ''), d.dir1),
           coalesce(nullif(s.nit, ''), d.nit),
           coalesce(n.idseriesat, ''), coalesce(n.idsat, ''),
           coalesce(n.cxc_transaccion || '-' || n.numero, n.idncr::text),
           coalesce(n.cae, ''),
           coalesce(f.tnombre, c.nombre), coalesce(f.tnit, c.nit), coalesce(f.tdireccion, c.direccion), coalesce(c.telefono, ''),
           coalesce(n.idcliente, f.idcliente),
           coalesce(n.fechaemision, n.fecha),
           coalesce((SELECT string_agg(l.descripcion, ' / ' ORDER BY l.idtabla) FROM ventasnotacreditodet1 l WHERE l.idncr = n.idncr), ''),
           n.total, coalesce(m.simbolo, n.idmoneda, ''),
           coalesce(f.idseriesat, ''), coalesce(f.idsat, ''), f.fecha, coalesce(f.cae, ''),
           n.idusuario, n.fechacertificacion, n.estado::text, n.serie_f
    FROM ventasnotacredito n
    LEFT JOIN facturas_enc f ON f.serie = n.serie_f AND f.numero = n.numero_f
    LEFT JOIN series_facturas s ON s.serie = f.serie
    LEFT JOIN clientes c ON c.idcliente = coalesce(n.idcliente, f.idcliente)
    LEFT JOIN monedas m ON m.idmoneda = coalesce(n.idmoneda, f.idmoneda)
    CROSS JOIN sysdata d
    WHERE n.idncr = p_idncr
$$;
