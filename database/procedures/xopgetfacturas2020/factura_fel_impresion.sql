-- What the company FEL invoice layouts print of a certified invoice: the issuer as the series states
-- it (else the company's), the authorization, the customer as written on the invoice, the payment
-- terms, the seller, the customer's purchase order, the total and the currency.
CREATE OR REPLACE FUNCTION factura_fel_impresion(p_serie text, p_numero integer)
RETURNS TABLE (cae text, razonsocial text, nombrecomercial text, direccion text, corpnit text, eserie text, enumero text,
               referencia text, signo text, moneda text, serie text, numero integer, idcliente text, tnombre text, tnit text,
               tdireccion text, ttipopago text, ttelefono text, tvendedor text, torden text, tfecha timestamp, tvence date,
               total numeric, usuario text, fcertificacion timestamp, intcoterm text, instrucciones text, entrega text,
               ped_id text)
LANGUAGE sql STABLE AS $$
    SELECT coalesce(f.cae, ''), coalesce(nullif(s.razonsocial, ''), d.nomcorp), coalesce(s.nombrecomercial, ''),
           coalesce(nullif(s.direccion, ''), d.dir1, ''), coalesce(nullif(s.nit, ''), d.nit, ''),
           coalesce(f.idseriesat, ''), coalesce(f.idsat, ''), f.serie || '-' || f.numero,
           coalesce(nullif(m.simbolo, ''), f.idmoneda), coalesce(m.descripcion, ''), f.serie, f.numero, f.idcliente,
           f.tnombre, f.tnit, f.tdireccion,
           CASE WHEN f.dias > 0 THEN coalesce(t.descripcion, 'CREDITO') || ' ' || f.dias || ' DIAS' ELSE coalesce(t.descripcion, '') END,
           coalesce(c.telefono, ''), coalesce(v.nombre, f.idvendedor, ''), coalesce(p.occliente, ''), f.fecha, f.vence,
           f.total, f.idusuario, f.fechacertificacion, coalesce(f.incoterm, ''), coalesce(p.instrucciones, ''),
           coalesce(p.entrega, ''), coalesce(f.serie_p || '-' || f.numero_p, '')
    FROM facturas_enc f
    LEFT JOIN series_facturas s ON s.serie = f.serie
    LEFT JOIN clientes c ON c.idcliente = f.idcliente
    LEFT JOIN vendedores v ON v.idvendedor = f.idvendedor
    LEFT JOIN tipo_pago t ON t.idtipopago = f.idtipopago
    LEFT JOIN monedas m ON m.idmoneda = f.idmoneda
    LEFT JOIN pedidos_enc p ON p.serie = f.serie_p AND p.numero = f.numero_p
    CROSS JOIN sysdata d
    WHERE f.serie = p_serie AND f.numero = p_numero
$$;
