-- A seller by its code, exactly as typed: '1' is not '001'.
CREATE OR REPLACE FUNCTION xopgetvendedores_d(p_idvendedor text)
RETURNS TABLE ("IDVENDEDOR" text, "NOMBRE" text, "ESTADO" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT v.idvendedor, v.nombre, v.estado::text
    FROM vendedores v
    WHERE v.idvendedor = p_idvendedor
$$;
