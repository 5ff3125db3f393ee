-- 2024 scheme: deletes a cut; its invoices may be cut again.
CREATE OR REPLACE FUNCTION xopgetcomisiones2024_2(p_corte_ventas integer, p_idusuario text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    RETURN QUERY SELECT * FROM rechazo(comisiones_eliminar(v_usuario, p_corte_ventas, '2024'));
END $$;
