-- The invoice re-invoicing looks up: a valid invoice of a series assigned to the session's user. No row
-- for any other number, a number that is not one included.
CREATE OR REPLACE FUNCTION xopgetfacturas_1(p_serie text, p_numero text, p_usuario text DEFAULT '')
RETURNS TABLE ("TNOMBRE" text, "TNIT" text, "FECHA" timestamp, "IDVENDEDOR" text, "NOMBRE" text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
BEGIN
    RETURN QUERY
    SELECT f.tnombre, f.tnit, f.fecha, coalesce(f.idvendedor, ''), coalesce(v.nombre, '')
      FROM factura_refacturable(p_serie, numero_tecleado(p_numero), v_usuario) f
      LEFT JOIN vendedores v ON v.idvendedor = f.idvendedor;
END $$;
