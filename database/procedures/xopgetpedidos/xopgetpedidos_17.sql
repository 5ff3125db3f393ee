-- The user's back orders, found as the ordinary list finds them.
CREATE OR REPLACE FUNCTION xopgetpedidos_17(p_usuario text, p_consulta text DEFAULT '')
RETURNS TABLE ("SERIE" text, "NUMERO" integer, "FECHA" timestamp, "CLIENTE" text, "VENDEDOR" text, "ESTADO" text,
               "Vence_Fecha" date, "IVA" numeric) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
BEGIN
    RETURN QUERY SELECT * FROM pedidos_del_usuario(v_usuario, p_consulta, 'B');
END $$;
