-- The seller the logged-in user sells as.
CREATE OR REPLACE FUNCTION xopgetusuarios_f(p_idusuario text DEFAULT NULL)
RETURNS TABLE ("IDVENDEDOR" text, "VENDEDOR" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    RETURN QUERY
    SELECT u.idvendedor, v.nombre FROM usuarios u LEFT JOIN vendedores v ON v.idvendedor = u.idvendedor
     WHERE u.idusuario = v_usuario;
END $$;
