-- One seller for the seller window, with the names of its segment and channel.
CREATE OR REPLACE FUNCTION xopgetvendedores_04(p_idvendedor text)
RETURNS TABLE ("IdVendedor" text, "Nombre" text, "Telefonos" text, "eMail" text, "MOVIL" text, "TELCASA" text,
               "Estado" text, "IdSegmentoVTA" integer, "SegmentoVenta" text, "IdCanalVTA" integer, "CanalVenta" text)
LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT v.idvendedor, v.nombre, v.telefonos, v.email, v.movil, v.telcasa, v.estado::text,
           v.idsegmentovta, s.segmentoventa, v.idcanalvta, c.canalventa
    FROM vendedores v
    LEFT JOIN segmentoventa s ON s.idsegmentoventa = v.idsegmentovta
    LEFT JOIN canalventa c ON c.idcanalventa = v.idcanalvta
    WHERE v.idvendedor = p_idvendedor
$$;
