-- The warehouses a counter workstation may sell from (the workstation's POS settings tick them).
CREATE OR REPLACE FUNCTION xopgetbodegas_e()
RETURNS TABLE ("IDBODEGA" text, "NOMBRE" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT b.idbodega, b.nombre FROM bodegas b WHERE b.estado = 'A' ORDER BY b.idbodega
$$;
